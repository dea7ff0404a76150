// Ids of the search, search results, expired events and settings windows: template numbers, control ids and the names of their texts, shared by the
// templates and the windows.
#pragma once
