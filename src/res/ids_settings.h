// Ids of the Settings sheet and its pages: template numbers, control ids and the names of their texts, shared by the
// templates and the windows.
#pragma once
