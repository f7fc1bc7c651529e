import QtQuick
import Kit

// The player's money.
Row {
    spacing: 8

    Label { height: 32; size: 18; color: Theme.muted; text: "我的存款" }
    Amount { labelName: "txt_wallet" }
}
