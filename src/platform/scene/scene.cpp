/*
 * Offers the timeline and the current scene as free functions. The clocks are only read here,
 * while the time scale, the suspensions and the requested scene are also written; loadScene() just
 * records its request. Searches go through the objects in the order of making and skip inactive
 * ones, which include the destroyed.
 */
#include "platform/scene/runtime.h"

namespace tamrin {
namespace {

class DeferredBuild : public Component {
public:
    explicit DeferredBuild(Template make) : make_(std::move(make)) {}

    void onCreate() override {
        // Runs once, when the object first becomes active. The build holds back the steps of the
        // new parts until all of them exist.
        build([this] { make_(object()); });
    }

private:
    Template make_;
};

}  // namespace

float frameTime() { return timeline().frameTime; }
float realFrameTime() { return timeline().realFrameTime; }
double gameTime() { return timeline().gameTime; }
double realTime() { return timeline().realTime; }
float timeScale() { return timeline().timeScale; }
void setTimeScale(float scale) { timeline().timeScale = std::max(scale, 0.0f); }
long frameCount() { return timeline().frameCount; }

// A count, so that overlapping suspensions last until the final one ends.
Suspension::Suspension() { ++timeline().suspensions; }
Suspension::~Suspension() { --timeline().suspensions; }
bool suspended() { return timeline().suspensions > 0; }

int sceneIndex() { return timeline().sceneIndex; }
void loadScene(int index) { timeline().requestedScene = index; }

Object* findObject(std::string_view nameOrPath) {
    const bool byPath = nameOrPath.starts_with('/');
    // The last part is compared first, so the full path is put together only for objects of that
    // name: "/root/child/name" looks for "name".
    const std::string_view name =
        byPath ? nameOrPath.substr(nameOrPath.rfind('/') + 1) : nameOrPath;
    for (const auto& object : scene().objects())
        if (object->active() && object->name == name && (!byPath || object->path() == nameOrPath))
            return object.get();
    return nullptr;
}

Object* findTagged(std::string_view tag) {
    const std::vector<Object*> found = findAllTagged(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<Object*> findAllTagged(std::string_view tag) {
    std::vector<Object*> found;
    for (const auto& object : scene().objects())
        if (object->active() && object->tag == tag) found.push_back(object.get());
    return found;
}

const std::vector<std::unique_ptr<Component>>& sceneComponents() { return scene().components(); }

Object& instantiate(const Template& make, Vec3 position, Quat rotation) {
    Object& copy = Object::create("copy");
    // Placed before the build, so that creation steps already find the final pose.
    copy.setPose(position, rotation);
    build([&] { make(copy); });
    return copy;
}

void build(const std::function<void()>& builder) { scene().build(builder); }

void buildWhenShown(Object& object, Template make) { object.add<DeferredBuild>(std::move(make)); }

}  // namespace tamrin
