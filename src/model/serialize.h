// Transfer of a COleDateTime through the archive: int32 status, then the float64 value (12 bytes).
#pragma once

#include "model/oledatetime.h"

class CArchive;

void SerializeDate(CArchive& ar, COleDateTime& date);
