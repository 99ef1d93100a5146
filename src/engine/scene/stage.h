#pragma once

#include <memory>
#include <vector>

#include "engine/core/text_map.h"
#include "engine/scene/templates.h"

namespace zestivo {

/// The active objects under each name or tag, in creation order.
class ObjectIndex {
public:
    void add(const std::string& label, Object& object);
    void remove(const std::string& label, Object& object);
    const std::vector<Object*>& operator[](std::string_view label) const;

private:
    TextMap<std::vector<Object*>> lists_;
};

/// Owns every object of the run, from its building to the end of the frame in which it is destroyed.
/// Game code reaches it through templates.h, scenes.h and search.h.
class Stage {
public:
    void open();
    /// Frees everything without callbacks.
    void close();

    /// The roots of the loaded scenes, after the root of what is kept across them.
    std::vector<Handle<Object>> roots() const { return top_->children(); }
    Object& keptRoot() const { return *keptRoot_; }
    Object& sceneRoot() const { return *sceneRoot_; }

    void replaceScenes(const std::string& name, const Builder& builder);
    void addScene(const std::string& name, const Builder& builder);
    /// Builds a child of `parent` whole, and only then lets it wake.
    static Handle<Object> build(Object& parent, std::string name, const Builder& builder);

    void destroyAt(Object& object, double gameTime);
    void destroyPending();
    void destroyEverything();
    /// Keeps a destroyed object's memory, since one of its own calls may still be running.
    void bury(std::unique_ptr<Object> object);
    void freeDestroyed() { buried_.clear(); }

    ObjectIndex names;
    ObjectIndex tags;

private:
    struct Doomed {
        Handle<Object> object;
        double gameTime;
    };

    void unloadScenes();

    std::unique_ptr<Object> top_;
    Handle<Object> keptRoot_;
    Handle<Object> sceneRoot_;
    std::vector<Doomed> doomed_;
    std::vector<std::unique_ptr<Object>> buried_;
};

Stage& stage();

} // namespace zestivo
