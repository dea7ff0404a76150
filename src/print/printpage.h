// Page frame shared by the printed pages (monthly page, daily listing).
#pragma once
