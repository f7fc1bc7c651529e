import QtQuick
import Kit

Item {
    width: 260; height: 260

    Figure { objectName: "Ske"; source: "Gender/0/Spine/working/working_SkeletonData"; width: 260; height: 260 }
    // Where signs and bulbs pop out.
    Item { objectName: "Zzz"; x: 130; y: 20 }
}
