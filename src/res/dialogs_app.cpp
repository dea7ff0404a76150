// Dialog templates of the application shell: the About box (100) and the already-running dialog (159).
#include "res/dialogtemplate.h"
#include "res/ids_app.h"
#include "res/languagetable.h"

#include <QCoreApplication>

#ifndef ORVANA_VERSION
// Used when the build sets no version: the About box then reads "Orvana v. 0 for Linux desktops".
// A build that sets the macro must give it quotes, because QStringLiteral accepts only a string
// literal.
#define ORVANA_VERSION "0"
#endif

// Describes two dialogs as plain data: an id, a caption, a size and a list of controls with their
// kind, text, place and style. The list is made in a lambda held by a function-local static table,
// so the translate calls run when the table invokes the lambda, and callers get a reference to the
// table's items. The version is put in for %1 after translation, so the text looked up stays the
// same from one version to the next. Fixed texts share the id -1, while controls that code has to
// find carry an id of their own.
const std::vector<SDialogTemplate>& AppDialogTemplates() {
    using namespace CtlStyle;
    // clang-format off
    static CLanguageTable<SDialogTemplate> templates([] { return std::vector<SDialogTemplate>{
        {AboutIds::kTemplateId, QCoreApplication::translate("DialogsApp", "About Orvana"), 177, 207, {
            {-1, CtlKind::Static, QCoreApplication::translate("DialogsApp", "Orvana v. %1 for Linux desktops").arg(QStringLiteral(ORVANA_VERSION)), 6, 4, 135, 20},
            {AboutIds::kIcon, CtlKind::Icon, {}, 150, 8, 21, 20},
            {-1, CtlKind::Static,
             QCoreApplication::translate("DialogsApp", "A desktop calendar and event scheduler with reminders.\n"
                            "Copyright \u00a9 Quenby Works."), 7, 29, 135, 33},
            {-1, CtlKind::Static,
             QCoreApplication::translate("DialogsApp", "Orvana is made by Quenby Works.\n\n"
                            "Questions, suggestions and reports of faults are welcome through "
                            "the web site named under Help, \"Visit Our Web Site\"."), 6, 115, 164, 65},
            {AboutIds::kOk, CtlKind::Button, QCoreApplication::translate("DialogsApp", "&OK"), 30, 187, 32, 14, Default},
        }},
        {AlreadyRunningIds::kTemplateId, QCoreApplication::translate("DialogsApp", "Orvana is Already Running"), 216, 156, {
            {-1, CtlKind::Static,
             QCoreApplication::translate("DialogsApp", "To go to an existing Orvana session, select it and press \"Go To Existing Session\".  "
                            "Otherwise, press \"Go To New Session\"."), 5, 4, 206, 32},
            {-1, CtlKind::Static, QCoreApplication::translate("DialogsApp", "&Existing Session(s):"), 5, 40, 66, 8},
            {AlreadyRunningIds::kSessions, CtlKind::ListBox, {}, 5, 50, 206, 75, Sorted},
            {AlreadyRunningIds::kGoToExisting, CtlKind::Button, QCoreApplication::translate("DialogsApp", "&Go To Existing Session"), 5, 136, 84, 14},
            {AlreadyRunningIds::kGoToNew, CtlKind::Button, QCoreApplication::translate("DialogsApp", "Go To &New Session"), 93, 136, 71, 14},
            {AlreadyRunningIds::kCancel, CtlKind::Button, QCoreApplication::translate("DialogsApp", "&Cancel"), 176, 136, 35, 14},
        }},
    }; });
    // clang-format on
    return templates.Items();
}
