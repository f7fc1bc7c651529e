#pragma once

// How a dialog comes into view. Only Scale moves.
enum class PanelStyle { None = 0, Common = 1, Scale = 2 };
