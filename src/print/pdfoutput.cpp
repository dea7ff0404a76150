// PDF output of a print job through QPdfWriter, into a file that is replaced only when complete.
#include "print/pdfoutput.h"

#include "print/printpage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// Device units per inch of the written pages: fine enough that the integer layout loses nothing visible.
constexpr int kPdfResolution = 1200;

} // namespace

bool WritePdf(CPrintJob& job, const QString& path, QString& error, const QPageSize& paper) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        error = QCoreApplication::translate("PdfOutput", "%1 is not a regular file.").arg(path);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setCreator(QStringLiteral("Orvana"));
        writer.setTitle(job.GetTitle());
        writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        if (!PrintAllPages(job, writer)) {
            file.cancelWriting();
            error = QCoreApplication::translate("PdfOutput", "the pages could not be written");
            return false;
        }
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
