import QtQuick
import Kit

// One block of the timing trial's fan.
Box {
    width: 12
    height: 56
    radius: 3
    outline: 1
}
