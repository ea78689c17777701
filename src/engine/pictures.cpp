// The picture catalogue.
#include "engine/pictures.h"

namespace engine {

void Pictures::add(PictureInfo info) {
    // Copied before info is moved into the map, since the move may empty its name. A picture added
    // under a known name replaces the earlier one.
    std::string key = info.name;
    pictures_.insert_or_assign(std::move(key), std::move(info));
}

void Pictures::add_placeholder(std::string name, int width, int height, Colour tile, std::string label) {
    PictureInfo info;
    info.name = std::move(name);
    info.width = width;
    info.height = height;
    info.placeholder = tile;
    info.label = std::move(label);
    add(std::move(info));
}

const PictureInfo* Pictures::find(std::string_view name) const {
    auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : &it->second;
}

const Sheet& Pictures::sheet() const {
    static const Sheet none;
    // A null sheet_ means not asked for yet; without a source it points at the static empty sheet,
    // so the returned reference stays valid.
    if (!sheet_) sheet_ = source_ ? &source_() : &none;
    return *sheet_;
}

}  // namespace engine
