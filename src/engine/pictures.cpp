// The picture catalogue.
#include "engine/pictures.h"

namespace engine {

void Pictures::add(PictureInfo info) {
    std::string key = info.name;
    pictures_.insert_or_assign(std::move(key), std::move(info));
}

const PictureInfo* Pictures::find(std::string_view name) const {
    auto it = pictures_.find(std::string(name));
    return it == pictures_.end() ? nullptr : &it->second;
}

}  // namespace engine
