import Kit

Sprite { source: "ICON/item/phone_0_room" }
