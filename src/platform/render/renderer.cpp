/*
 * Turns one call of drawScene() into a finished frame. The main camera's view is posed, lit and
 * gathered into a draw list, drawn into a picture target, and then put on the screen by the post
 * pass; without a camera the screen is merely cleared to black. The Screen record carries the size
 * and target from drawScene() to readScreen(). The draw list and shadows belong to the scene,
 * while targets, sky and post pass are services.
 */
#include "platform/render/renderer.h"

#include "platform/render/draw/collect.h"
#include "platform/render/draw/lamp_map.h"
#include "platform/render/draw/mesh_cache.h"
#include "platform/render/draw/post.h"
#include "platform/render/draw/shadows.h"
#include "platform/render/draw/sky_dome.h"
#include "platform/render/draw/surfaces.h"
#include "platform/render/draw/texture_cache.h"
#include "platform/render/draw/warm_up.h"
#include "platform/render/gl/offscreen.h"
#include "platform/render/light.h"
#include "platform/render/poses.h"
#include "platform/render/settings.h"
#include "platform/render/stage.h"

namespace tamrin::render {
namespace {

constexpr int kFramesBetweenTidying = 600;
constexpr float kLeastRenderScale = 0.25f;

/// Where the last frame went.
struct Screen {
    glm::ivec2 size{0};
    std::optional<gl::RenderTarget> offscreen;  ///< without a window

    GLuint framebuffer() const { return offscreen ? offscreen->framebuffer() : 0; }
};

struct Passes {
    std::optional<gl::RenderTarget> picture;
    SkyDome sky;
    Post post;
};

/// What the renderer keeps for as long as a scene lasts.
struct SceneDrawing {
    DrawList list;
    Shadows shadows;
    long frames = 0;
};

/// In the window's shape, with as many pixels as the settings ask for.
glm::ivec2 renderSize(glm::ivec2 window) {
    const GraphicsSettings& settings = graphicsSettings();
    if (settings.renderWidth <= 0 || settings.renderHeight <= 0) return window;
    // The geometric mean of the two shares keeps the window's shape and roughly the pixel count
    // asked for. For a 1920x1080 window and settings of 960x1080 the shares are 0.5 and 1, the
    // factor is 0.707, and the result is 1358x764.
    const Vec2 share = Vec2{settings.renderWidth, settings.renderHeight} / Vec2{window};
    return glm::max(
        glm::round(Vec2{window} * clamp(std::sqrt(share.x * share.y), kLeastRenderScale, 1)), 1.f);
}

void tidy() {
    textureCache().forgetDead();
    meshCache().forgetDead();
    forgetUnseenBatches();
}

void collectPicture(DrawList& list, const View& view, const Lighting& lighting) {
    collectMeshes(list, view, view.eye, Purpose::Picture);
    collectBatches(list, view, Purpose::Picture);
    collectGround(list, view);
    collectPlants(list, view, Purpose::Picture);
    collectParticles(list, view, lighting);
    collectSprites(list, view);
    list.finish(view);
}

void drawThrough(const Camera& camera, const Screen& screen) {
    auto& passes = service<Passes>();
    auto& scene = sceneLocal<SceneDrawing>();
    scene.list.clear();
    if (scene.frames == 0) warmUp(scene.list);
    if (++scene.frames % kFramesBetweenTidying == 0) tidy();

    const View view =
        View::through(camera, static_cast<float>(screen.size.x) / screen.size.y, reachOf(camera));
    poseAnimators(view);
    Lighting lighting = lightingFor(view);
    // Clearing depth obeys the depth mask, so with the mask off the clear below would leave old
    // depths in place.
    glDepthMask(GL_TRUE);
    refreshPlantCards(lighting);
    scene.shadows.draw(view, lighting);
    if (!onStage<LampField>().empty()) service<LampMap>().draw(view, lighting);
    collectPicture(scene.list, view, lighting);

    gl::sizedTarget(passes.picture, renderSize(screen.size), gl::RenderTarget::Kind::ColourAndDepth)
        .bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    surfaces().setLighting(lighting);
    surfaces().draw(scene.list.solid(), view, lighting);
    passes.sky.draw(lighting);
    // Blended surfaces mix with what the target already holds, so the solids and the sky have to
    // be there first.
    surfaces().draw(scene.list.blended(), view, lighting);
    passes.post.present(*passes.picture, camera.object(), screen.framebuffer(), screen.size);
}

}  // namespace

void drawScene(int width, int height, bool toWindow) {
    auto& screen = service<Screen>();
    // A window can be 0 high, for instance when minimised, and the aspect ratio divides by the
    // height.
    screen.size = glm::max(glm::ivec2{width, height}, 1);
    if (!toWindow) {
        gl::useOffscreenContext();
        gl::sizedTarget(screen.offscreen, screen.size, gl::RenderTarget::Kind::Colour);
    }
    service<Statistics>() = {};
    // The scissor box limits glClear() too, so one left on by earlier drawing would keep part of
    // the old picture.
    glDisable(GL_SCISSOR_TEST);
    if (const Camera* camera = mainCamera()) {
        drawThrough(*camera, screen);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer());
        glViewport(0, 0, screen.size.x, screen.size.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

Bitmap readScreen() {
    const Screen& screen = service<Screen>();
    Bitmap picture{screen.size.x, screen.size.y};
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    // Before the first drawScene() the size is 0x0, and no OpenGL call is made.
    if (picture.pixels.empty()) return picture;
    glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer());
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    // OpenGL delivers the bottom row first, while a Bitmap starts at the top. With 5 rows, 0 swaps
    // with 4 and 1 with 3; row 2 stays.
    for (int y = 0; y < picture.height / 2; ++y)
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + picture.width,
                         &picture.at(0, picture.height - 1 - y));
    // Blending can leave any alpha in the framebuffer, which would make the saved picture
    // see-through.
    for (Rgba8& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void finish() { glFinish(); }
Statistics statistics() { return service<Statistics>(); }
void bindTexture(const TexturePtr& texture) { textureCache().bind(texture); }

}  // namespace tamrin::render
