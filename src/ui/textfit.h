// Fitting the captions of a window's controls to the font they are shown in: templates are laid out in
// dialog units for one font, and a text in another font or language may need more room than its box.
#pragma once

class QLabel;
class QSize;
class QWidget;

// Makes the caption of every control of host (labels, check boxes, radio buttons, push buttons) fit its
// box. A text wider than its box first takes the free room beside it on its row, keeping a space's
// width from its neighbours and inside its group box or the host; then room a neighbour can give: the
// unused end of a caption, a label moved into the free room on its far side, or a part of a wide field
// or slider. A label whose text comes at run time keeps its whole box unless SetWidestText said how
// wide that text can be. BuildDialog runs it; a window runs it again when it changed what needs room.
void FitControlTexts(QWidget* host);
// The same for a host whose controls are laid out for an area of that size (BuildDialog: the template's,
// which a host that is sized later does not have yet).
void FitControlTexts(QWidget* host, const QSize& area);

// Fits as FitControlTexts does, then, where a caption still does not fit, grows as a layout would: its
// control widens (or a wrapped label grows taller), the controls right of it (below it) move over and
// those reaching across grow. Returns the area grown by as much; the area itself where all fitted.
QSize FitAndGrowControlTexts(QWidget* host, const QSize& area);

// Fits and grows again a host already built (a run-time text took more room): the host grows with its
// controls, keeping a fixed size fixed.
void RefitControlTexts(QWidget* host);

// The widest text a label filled at run time will show, in pixels, so that fitting leaves it that much.
void SetWidestText(QLabel* label, int width);
// That width; 0 when none was set.
int GetWidestText(const QLabel* label);

// Marks a label as one whose text comes at run time (BuildDialog: a template caption that is empty).
void MarkRuntimeText(QLabel* label);
