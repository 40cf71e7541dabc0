// The components that only have to be on stage to be drawn.

#include "platform/render/contact_shadow.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/settings.h"
#include "platform/render/stage.h"

namespace tamrin {

void MeshRenderer::onEnable() { render::enterStage(this); }
void MeshRenderer::onDisable() { render::leaveStage(this); }
void SpriteRenderer::onEnable() { render::enterStage(this); }
void SpriteRenderer::onDisable() { render::leaveStage(this); }
void TextMesh::onEnable() { render::enterStage(this); }
void TextMesh::onDisable() { render::leaveStage(this); }
void ContactShadow::onEnable() { render::enterStage(this); }
void ContactShadow::onDisable() { render::leaveStage(this); }
void Light::onEnable() { render::enterStage(this); }
void Light::onDisable() { render::leaveStage(this); }
void LampField::onEnable() { render::enterStage(this); }
void LampField::onDisable() { render::leaveStage(this); }
void CloudLayer::onEnable() { render::enterStage(this); }
void CloudLayer::onDisable() { render::leaveStage(this); }

// Makes a private copy at the first call and returns that same copy afterwards. The weak pointer
// remembers the copy without keeping it alive, so once `material` is assigned another one the
// comparison fails and the new one is copied too. A null `material` is tested first because an
// empty weak pointer would equal it.
Material& MeshRenderer::ownMaterial() {
    if (!material || ownMaterial_.lock() != material) {
        material = makeMaterial(material ? *material : Material{});
        ownMaterial_ = material;
    }
    return *material;
}

Mesh& MeshRenderer::editMesh() {
    std::shared_ptr<Mesh> own = ownMesh_.lock();
    if (!own || own != mesh) {
        own = std::make_shared<Mesh>(mesh ? *mesh : Mesh{});
        ownMesh_ = own;
        mesh = own;
    }
    // Raised at every call, copied or not, since the caller may write through the reference. A
    // change made later through a kept reference does not raise it, so call again for each round
    // of edits.
    ++own->revision;
    return *own;
}

RenderSettings& renderSettings() { return sceneLocal<RenderSettings>(); }
GraphicsSettings& graphicsSettings() { return service<GraphicsSettings>(); }

}  // namespace tamrin
