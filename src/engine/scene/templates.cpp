/*
 * Keeps a registry of templates by path and makes copies from them. The several ways to create a
 * copy meet in one create(), which hands the work to Stage::build(), so a copy is complete before
 * it wakes.
 */
#include "engine/scene/templates.h"

#include <map>
#include <stdexcept>

#include "engine/core/run_local.h"
#include "engine/scene/stage.h"

namespace zestivo {
namespace {

/// In lower case, because stations test names for capital letters.
constexpr const char* kCopySuffix = "(copy)";

RunLocal<std::map<std::string, Template, std::less<>>> templates;

} // namespace

Handle<Object> Template::create(Object& parent, const Builder& prepare) const {
    if (!build_) {
        throw std::logic_error("a template that was never set is copied under " + parent.path());
    }
    // The recipe runs first and `prepare` second, so that `prepare` can override what the recipe
    // set. Both run while the copy is still dormant.
    return Stage::build(parent, name_ + kCopySuffix, [&](Object& copy) {
        build_(copy);
        if (prepare) {
            prepare(copy);
        }
    });
}

Handle<Object> Template::create() const {
    return create(stage().sceneRoot());
}

Handle<Object> Template::createAt(Vec3 position, Vec3 angles) const {
    return create(stage().sceneRoot(), [&](Object& copy) {
        copy.localPosition = position;
        copy.setLocalAngles(angles);
    });
}

void registerTemplate(std::string path, Builder build) {
    // The name is taken before the path is moved from. "ui/Coin" gives "Coin"; without a slash,
    // npos + 1 wraps round to 0 and the whole path is the name.
    std::string name = path.substr(path.rfind('/') + 1);
    // A second registration under the same path replaces the first, but copies that loadTemplate()
    // has already returned keep their old recipe.
    templates->insert_or_assign(std::move(path), Template(std::move(name), std::move(build)));
}

Template loadTemplate(std::string_view path) {
    const auto entry = templates->find(path);
    if (entry == templates->end()) {
        throw std::runtime_error("no such template: " + std::string(path));
    }
    return entry->second;
}

std::vector<std::string> templatePaths() {
    std::vector<std::string> paths;
    for (const auto& entry : *templates) {
        paths.push_back(entry.first);
    }
    return paths;
}

Handle<Object> buildObject(Object& parent, std::string name, const Builder& build) {
    return Stage::build(parent, std::move(name), build);
}

} // namespace zestivo
