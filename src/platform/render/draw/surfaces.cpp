/*
 * Draws everything that has a material, in colour or as depth alone, with shader variants chosen
 * by a feature word. The word is worked out from the draw and the lighting, turned into #define
 * lines, and used as the key under which the linked program is kept. Both kinds of pass first walk
 * the whole list to have new variants compiled, then submit the draws in the order given. Colour
 * draws rely on setLighting having been called with the frame's lighting; depth draws call it
 * themselves and so replace what was there.
 */
#include "platform/render/draw/surfaces.h"

#include <fmt/core.h>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/service.h"
#include "platform/render/draw/shaders.h"
#include "platform/render/draw/texture_cache.h"
#include "platform/render/gl/compile_elsewhere.h"
#include "platform/render/gl/shader.h"

namespace tamrin::render {
namespace {

/// A bit for each of the shader's switches, in the order of kSwitches; then its counts.
enum Feature : unsigned {
    kTextured = 1 << 0,
    kCards = 1 << 1,
    kGround = 1 << 2,
    kTinted = 1 << 3,
    kCutout = 1 << 4,
    kBlended = 1 << 5,
    kLit = 1 << 6,
    kGlossy = 1 << 7,
    kGlossMap = 1 << 8,
    kNightMap = 1 << 9,
    kRipples = 1 << 10,
    kMovingShadow = 1 << 11,
    kSceneryShadow = 1 << 12,
    kLamps = 1 << 13,
    kMultiply = 1 << 14,
    kDepthOnly = 1 << 15,
    // Two counts sit above the switches: layers in bits 16 to 19, lights from bit 20 up. Four
    // layers and two lights add 0x240000, which preludeFor splits again: 0x24 % 16 = 4 layers, and
    // 0x240000 / 0x100000 = 2 lights. A 16th layer would spill into the lights.
    kOneLayer = 1 << 16,
    kOneLight = 1 << 20,
};
// Entry n names bit n, so a new switch has to go into both lists at the same place, and the counts
// must move up if the sixteen bits are outgrown.
constexpr std::array kSwitches{"TEXTURED",       "CARDS",     "GROUND",   "TINTED",
                               "CUTOUT",         "BLENDED",   "LIT",      "GLOSSY",
                               "GLOSS_MAP",      "NIGHT_MAP", "RIPPLES",  "MOVING_SHADOW",
                               "SCENERY_SHADOW", "LAMPS",     "MULTIPLY", "DEPTH_ONLY"};

/// Texture units, in the order of kSamplers.
enum Unit {
    kMainUnit,
    kGlossUnit,
    kNightUnit,
    kMovingShadowUnit,
    kSceneryShadowUnit,
    kLampUnit,
    kSplatUnit,
    kTintUnit,
    // The layers take units 8 to 11, matching the four layer samplers, so a ground look can bind
    // at most four.
    kFirstLayerUnit
};
constexpr std::array kSamplers{"mainMap",          "glossMap",  "nightMap", "movingShadowMap",
                               "sceneryShadowMap", "lampPools", "splatMap", "tintMap",
                               "layer0",           "layer1",    "layer2",   "layer3"};

std::string preludeFor(unsigned features) {
    // The one decimal place makes the metres float literals, such as 160.0; GLSL ES does not turn
    // an integer into a float by itself.
    std::string prelude = fmt::format(
        "#define LAYERS {}\n#define LIGHTS {}\n#define SHADOW_DEPTH {:.1f}\n#define "
        "LAMP_HEIGHT_SPAN {:.1f}\n",
        features / kOneLayer % 16, features / kOneLight, kShadowDepth, kLampHeightSpan);
    for (std::size_t bit = 0; bit < kSwitches.size(); ++bit)
        prelude += fmt::format("#define {} {}\n", kSwitches[bit], features >> bit & 1);
    return prelude + kFrameBlock;
}

// Features that follow from the draw and its material alone, whatever the light. The depth pass
// uses them too, to find cut-outs.
unsigned colorFeatures(const Draw& draw) {
    const Material& material = *draw.material;
    unsigned features = 0;
    if (material.mainTexture || draw.cards) features |= kTextured;
    if (draw.cards) features |= kCards;
    // Cutout wins over an overlay: such a draw keeps its alpha test and its depth writes and is
    // not blended.
    if (material.blend == Blend::Cutout) features |= kCutout;
    else if (isBlended(material) || draw.overlay) features |= kBlended;
    if (material.blend == Blend::Multiply) features |= kMultiply;
    if (draw.ground && draw.ground->tint) features |= kTinted;
    if (draw.ground && draw.ground->splat)
        features |= kGround | draw.ground->layerCount * kOneLayer;
    return features;
}

unsigned lightFeatures(const Draw& draw, const Lighting& lighting) {
    const Material& material = *draw.material;
    // The night map counts for unlit materials too, so it is settled before the early return. At
    // ambientAbove.w = 0 the shader would multiply it away, so the variant and its texture read
    // are spared.
    unsigned features =
        material.nightTexture && lighting.uniforms.ambientAbove.w > 0 ? kNightMap : 0u;
    if (!material.lit || material.blend == Blend::Multiply) return features;
    features |= kLit;
    if (material.gloss > 0) features |= kGlossy;
    if (material.gloss > 0 && material.glossTexture) features |= kGlossMap;
    if (material.ripples) features |= kRipples;
    // These hold for the whole scene, however far the draw is from any shadow or light: far things
    // cover few pixels, and every further variant is a shader to compile in mid-drive.
    if (draw.takesShadows && lighting.movingShadow) features |= kMovingShadow;
    if (draw.takesShadows && lighting.sceneryShadow) features |= kSceneryShadow;
    if (lighting.lamps) features |= kLamps;
    return features | lighting.localLights() * kOneLight;
}

void bindAt(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void bindAt(int unit, const TexturePtr& texture, Mipmaps mipmaps = Mipmaps::Blended) {
    glActiveTexture(GL_TEXTURE0 + unit);
    textureCache().bind(texture, mipmaps);
}

/// What lies flat, such as the ground, roads and yards, is seen at a glancing angle, where the
/// steps between mipmap levels would show as lines across it that move with the car. What stands
/// upright is mostly seen face on.
Mipmaps mipmapsFor(const Bounds& bounds) {
    constexpr float kFlatness = 0.1f;  // height over the widest plan extent
    const Vec3 size = bounds.max - bounds.min;
    // A 100 m road that climbs 2 m is flat (2 < 10); a wall 10 m long and 3 m high is not (3 > 1).
    // Bounds without any size count as upright.
    return size.y < kFlatness * std::max(size.x, size.z) ? Mipmaps::Blended : Mipmaps::Nearest;
}

// Binds just what the feature word says the shader reads. The shadow and lamp units are left
// alone, since setLighting binds them once for all the draws that follow.
void bindTextures(const Draw& draw, unsigned features) {
    const Mipmaps mipmaps = mipmapsFor(draw.bounds);
    if (features & kCards) bindAt(kMainUnit, draw.cards);
    else if (features & kTextured) bindAt(kMainUnit, draw.material->mainTexture, mipmaps);
    if (features & kGlossMap) bindAt(kGlossUnit, draw.material->glossTexture, mipmaps);
    if (features & kNightMap) bindAt(kNightUnit, draw.material->nightTexture, mipmaps);
    if (features & kTinted) bindAt(kTintUnit, draw.ground->tint);
    if (!(features & kGround)) return;
    bindAt(kSplatUnit, draw.ground->splat);
    for (int i = 0; i < draw.ground->layerCount; ++i)
        bindAt(kFirstLayerUnit + i, draw.ground->layers[i]);
}

void setSwitch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// How a draw into the picture is blended with what lies behind it, and offset towards the eye.
void setBlending(const Draw& draw, unsigned features) {
    setSwitch(GL_BLEND, features & kBlended);
    // Source times destination is added twice, so a source of 0.5 leaves both colour and alpha as
    // they were. The other function expects premultiplied colour.
    if (features & kMultiply) glBlendFunc(GL_DST_COLOR, GL_SRC_COLOR);  // twice the product
    else glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are tested against depth but do not write it, so they do not hide what is
    // drawn behind them later.
    glDepthMask(!(features & kBlended));
    const auto layer = static_cast<float>(draw.material->decalLayer);
    setSwitch(GL_POLYGON_OFFSET_FILL, layer != 0);
    // Negative offsets pull the surface towards the eye, higher layers further: layer 2 gets -0.5
    // and -8. Decals thus win the depth test against the surface they lie on.
    if (layer != 0) glPolygonOffset(-0.25f * layer, -4 * layer);
}

}  // namespace

// Returns the program for a feature word and leaves it in use, linking it on first demand. Sampler
// units are set just once, as they stay with the program. Uniforms that a variant lacks get
// location -1, which glUniform calls ignore, so submit() can set them without asking.
const Surfaces::Program& Surfaces::use(unsigned features) {
    if (const auto found = programs_.find(features); found != programs_.end()) {
        glUseProgram(found->second.name);
        return found->second;
    }
    Program program{gl::linkProgram(preludeFor(features), kSurfaceVertex, kSurfaceFragment)};
    glUseProgram(program.name);
    for (int unit = 0; const char* sampler : kSamplers)
        gl::setSampler(program.name, sampler, unit++);
    const auto uniform = [&](const char* name) { return glGetUniformLocation(program.name, name); };
    program.model = uniform("model");
    program.look = uniform("look");
    program.finish = uniform("finish");
    program.mapFromPlan = uniform("mapFromPlan");
    program.layerTiling = uniform("layerTiling");
    program.layerWeights = uniform("layerWeights");
    program.layerColors = uniform("layerColors");
    return programs_.emplace(features, std::move(program)).first->second;
}

// Puts GL into the state that each new kind of draw will have, records that state, and hands the
// batch to gl::compileElsewhere before the first real draw. It draws nothing itself, but leaves
// the program, textures, mesh and whatever `prepare` set as the last new draw had them, so callers
// must set their state again for each draw.
void Surfaces::compileAhead(std::span<const Draw* const> draws,
                            const std::function<unsigned(const Draw&)>& featuresOf,
                            void (*prepare)(const Draw&, unsigned)) {
    std::vector<gl::DrawState> states;
    const GLint target = [] {
        GLint name = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &name);
        return name;
    }();
    for (const Draw* draw : draws) {
        const unsigned features = featuresOf(*draw);
        const bool sampled = features & (kTextured | kGlossMap | kNightMap);
        // The target and the filtering are part of the key, so the same features in another
        // framebuffer or with other mipmaps are recorded again. -1 stands for draws that sample no
        // texture of the material's own.
        const auto mipmaps = sampled ? static_cast<int>(mipmapsFor(draw->bounds)) : -1;
        // Textures of other shapes need shaders of their own; the material stands for them.
        if (!seen_.emplace(features, mipmaps, target, draw->material).second) continue;
        prepare(*draw, features);
        use(features);
        bindTextures(*draw, features);
        draw->mesh->bind();
        if (std::optional<gl::DrawState> state = gl::currentDrawState(GpuMesh::kIndexType))
            states.push_back(std::move(*state));
    }
    if (!states.empty()) gl::compileElsewhere(std::move(states));
}

void Surfaces::submit(const Draw& draw, const View& view, unsigned features, int lights) {
    const Material& material = *draw.material;
    const Program& program = use(features);
    bindTextures(draw, features);

    Mat4 model = draw.transform;
    // Subtracting the eye here keeps the numbers small on the GPU, and the shaders count on it:
    // distance and view direction come straight from the position. The view's matrix must
    // therefore leave out the eye's translation.
    model[3] -= Vec4{view.eye, 0};
    const Vec4 look[] = {glm::min(vectorOf(material.color), Vec4{1}),
                         {material.textureScale, material.textureOffset}};
    // Packed as the shader unpacks it: emission and gloss; then fogged, covering, two-sided and
    // the light count. Additive draws cover nothing. Two-sided turns normals towards the eye;
    // cut-outs are left out of that and keep the normals of their mesh.
    const Vec4 finish[] = {
        vectorOf(material.emission.withAlpha(material.gloss)),
        {material.fogged, material.blend != Blend::Additive,
         material.doubleSided && material.blend != Blend::Cutout, static_cast<float>(lights)}};
    glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniform4fv(program.look, 2, glm::value_ptr(look[0]));
    glUniform4fv(program.finish, 2, glm::value_ptr(finish[0]));
    if (const GroundLook* ground = draw.ground) {
        glUniform4fv(program.mapFromPlan, 1, glm::value_ptr(ground->mapFromPlan));
        glUniform4fv(program.layerTiling, 4, glm::value_ptr(ground->layerTiling[0]));
        glUniformMatrix4fv(program.layerWeights, 1, GL_FALSE, glm::value_ptr(ground->layerWeights));
        glUniformMatrix4fv(program.layerColors, 1, GL_FALSE, glm::value_ptr(ground->layerColors));
    }

    setSwitch(GL_CULL_FACE, !material.doubleSided);
    // A mirroring transform has a negative determinant and reverses the winding on screen. Without
    // the switch, culling would remove the front faces of mirrored objects.
    glFrontFace(glm::determinant(glm::mat3{model}) < 0 ? GL_CCW : GL_CW);
    // A negative count stands for the mesh's whole index count.
    draw.mesh->draw(draw.firstIndex,
                    draw.indexCount < 0 ? draw.mesh->indexCount() : draw.indexCount);
}

void Surfaces::setLighting(const Lighting& lighting) {
    // This also binds the buffer to the general target, which is what the upload on the next line
    // writes to. Binding point 0 is where a uniform block looks by default.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frame_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameUniforms), &lighting.uniforms, GL_STREAM_DRAW);
    bindAt(kMovingShadowUnit, lighting.movingShadow);
    bindAt(kSceneryShadowUnit, lighting.sceneryShadow);
    bindAt(kLampUnit, lighting.lamps);
}

// Draws in the order of the list, which matters for blended surfaces. Two light counts are at
// work: the feature word carries the scene's, which picks the program, while submit() gets the
// number that this draw must sum.
void Surfaces::draw(std::span<const Draw* const> draws, const View& view,
                    const Lighting& lighting) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    const auto featuresOf = [&](const Draw& draw) {
        return colorFeatures(draw) | lightFeatures(draw, lighting);
    };
    compileAhead(draws, featuresOf, setBlending);
    for (const Draw* draw : draws) {
        const unsigned features = featuresOf(*draw);
        setBlending(*draw, features);
        // A light is costly for every pixel that it is summed over, even where it cannot reach.
        submit(*draw, view, features,
               features / kOneLight > 0 ? lighting.lightsReaching(draw->bounds) : 0);
    }
    // Depth writes go back on because glClear obeys the depth mask: with it off, the next depth
    // clear would do nothing.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
}

// Fills the bound depth target as seen from `view`. The bare lighting carries just the view's
// matrix, and it stays in the uniform buffer afterwards.
void Surfaces::drawDepth(std::span<const Draw* const> draws, const View& view) {
    Lighting unlit;
    unlit.uniforms.viewProjection = view.viewProjection;
    setLighting(unlit);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.6f, 4);  // so that a surface does not shade itself
    const auto featuresOf = [](const Draw& draw) {
        const unsigned features = colorFeatures(draw);
        // Cut-outs keep their colour features, because the alpha test needs their texture.
        // Everything else shares the single program for kDepthOnly, which saves program switches
        // and variants.
        return kDepthOnly | (features & kCutout ? features : 0);
    };
    // The state was set above for the whole pass, so there is nothing to prepare for each draw; it
    // has to be in place before this call, which records it.
    compileAhead(draws, featuresOf, [](const Draw&, unsigned) {});
    for (const Draw* draw : draws) submit(*draw, view, featuresOf(*draw));
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// A scene's programs go with it: each holds a megabyte or so in the driver, and the menu's garage
// alone needs a dozen that a drive does not.
Surfaces& surfaces() { return sceneLocal<Surfaces>(); }

}  // namespace tamrin::render
