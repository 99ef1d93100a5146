/*
 * Builds a tile of fixed size with a picture above a word, and makes the tile itself the button.
 * Only the picture sways, so the word stays still. The face must have an icon, as it is used
 * unchecked.
 */
#include "scenes/kit/tile_button.h"

#include "scenes/kit/motions.h"

namespace zestivo {

Button& addTileButton(Object& parent, std::string name, const ButtonFace& face, Vec2 at, Action onClick) {
    Image& tile = addSliced(parent, std::move(name), face.slice, at, {92, 96});
    addSway(addIcon(tile.object(), "Icon", face.icon, {0, 16}, 66).object(), 3);
    addText(tile.object(), "Text", face.text, {0, -23}, {80, 28}, look::label(21));
    return makeButton(tile, std::move(onClick));
}

} // namespace zestivo
