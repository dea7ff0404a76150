// Ids of the print options, font and margins windows: template numbers, control ids and the names of their texts, shared by the
// templates and the windows.
#pragma once
