import Inkyears

// An SVG picture by resource path. Declared here so that the name wins over Qt Quick's own Sprite.
SvgPicture {}
