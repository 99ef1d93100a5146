#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace zestivo {

/// Gives an empty object its children, components and fields. Nothing in it wakes until the builder returns.
using Builder = std::function<void(Object&)>;

/// A recipe for an object. A copy is named after it, plus "(copy)".
class Template {
public:
    Template() = default;
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(build_); }

    /// A copy under `parent`, with the template's own placement as its local one.
    /// `prepare` may change it before it wakes, which it does inside this call.
    Handle<Object> create(Object& parent, const Builder& prepare = {}) const;
    /// A copy at the top of the scene.
    Handle<Object> create() const;
    Handle<Object> createAt(Vec3 position, Vec3 angles = Vec3(0)) const;

private:
    std::string name_;
    Builder build_;
};

/// The template's name is the last step of its path.
void registerTemplate(std::string path, Builder build);
/// Throws, naming the path, when there is no such template.
Template loadTemplate(std::string_view path);
std::vector<std::string> templatePaths();

/// Builds a one-off object in a running scene and then wakes it.
Handle<Object> buildObject(Object& parent, std::string name, const Builder& build);

} // namespace zestivo
