import Kit

Sprite { source: "House/furniture/bookcase_0" }
