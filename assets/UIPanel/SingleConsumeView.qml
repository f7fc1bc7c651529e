import QtQuick
import Kit

// One cost.
View {
    component: "SingleConsumeView"
    width: amount.width
    height: 32

    Amount { id: amount; iconName: "img_icon"; labelName: "txt_count"; color: Theme.red }
}
