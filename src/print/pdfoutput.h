// The printed pages of a job as a PDF file with selectable text, for orvana-cli and tests.
#pragma once

#include "print/papersize.h"

#include <QPageSize>
#include <QString>

class CPrintJob;

// Writes every page of the job to path on the paper given (by default the locale's: Letter where the
// locale measures in US units, A4 elsewhere), the whole page being the printable area. Only a new name or
// a regular file is written, and never half: the pages go to a temporary file beside it that replaces it
// at the end. False with the reason otherwise.
bool WritePdf(CPrintJob& job, const QString& path, QString& error,
              const QPageSize& paper = LocalePaperSize());
