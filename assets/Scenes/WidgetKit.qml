import "../Kit/Samples"

// The widget kit, to try by hand: inkyears --scene WidgetKit
Controls {}
