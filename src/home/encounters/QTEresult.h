#pragma once

// Where the pointer of the timing game stopped.
enum class QTEresult { None = 0, Bad = 1, Good = 2, Double = 3, Trible = 4 };
