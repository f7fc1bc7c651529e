#pragma once

// How much inspiration goes into a chapter. Stored as a number in the book's record.
enum class LightChooseType { None = 0, Little = 1, Cautious = 2, Middle = 3, Positive = 4, Much = 5 };
