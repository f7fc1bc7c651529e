import Kit

Sprite { source: "House/furniture/air_2" }
