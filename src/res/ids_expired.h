// Ids of the Delete Expired Events window: template numbers, control ids and the names of their texts, shared by the
// templates and the windows.
#pragma once
