import Kit

Sprite { source: "House/furniture/tv_2" }
