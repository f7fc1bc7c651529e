import Kit

Sprite { source: "House/furniture/air_1" }
