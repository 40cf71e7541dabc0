#pragma once

// The scene's inside. Only the engine's loop and the scene's own files include this.

#include <array>

#include "platform/scene/scene.h"

namespace tamrin {

/// The clocks and requests that outlive a scene.
struct Timeline {
    float frameTime = 0;
    float realFrameTime = 0;
    float timeScale = 1;
    double gameTime = 0;
    double realTime = 0;
    long frameCount = 0;
    int suspensions = 0;
    int sceneIndex = -1;
    int requestedScene = -1;
};

/// Owns the objects and components of the loaded scene and calls their steps.
class Scene {
public:
    enum class Step { Physics, Frame, Late, Draw };

    Scene() = default;
    Scene(const Scene&) = delete;
    ~Scene();

    Object& createObject(std::string name);
    void adopt(Component* component);
    void build(const std::function<void()>& builder);
    /// Runs the creation, enable and disable steps that the component's state calls for.
    void settle(Component& component);
    void settleAll(std::vector<Component*> components);
    void destroy(Object& object);
    void destroy(Component& component);
    void destroyAt(const Ref<Object>& object, double time);
    void destroyEverything();

    void start(Component& owner, Routine routine);
    void run(Step step);
    void runDueRoutines();
    /// Frees what was destroyed in this frame.
    void endFrame();

    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    struct Waiting {
        Routine routine;
        Ref<Component> owner;
        std::uint32_t epoch = 0;
        double due = 0;
        long since = 0;  ///< the frame in which it began to wait

        bool wanted() const;
        void resume();
    };
    struct StepList {
        std::vector<Component*> members;
        bool sorted = true;
    };

    static bool runsBefore(const Component* a, const Component* b);
    void enlist(Component& component);
    void prune(Step step);
    void runFirstFrames();
    static void reportUnsetWires(const Component& component);

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<std::unique_ptr<Component>> components_;
    std::array<StepList, 4> steps_;
    std::vector<Component*> unstarted_;
    std::vector<Component*> held_;
    std::vector<std::unique_ptr<Waiting>> routines_;
    std::vector<std::pair<Ref<Object>, double>> doomed_;
    std::uint32_t nextSequence_ = 0;
    bool building_ = false;
    bool anyDestroyed_ = false;
};

inline Scene& scene() { return sceneLocal<Scene>(); }
inline Timeline& timeline() { return service<Timeline>(); }

}  // namespace tamrin
