#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/object.h"

namespace tamrin {

/// Draws a mesh at its object's pose while it is enabled.
class MeshRenderer : public Component {
public:
    MeshRenderer(MeshPtr shape, MaterialPtr look)
        : mesh(std::move(shape)), material(std::move(look)) {}

    MeshPtr mesh;
    MaterialPtr material;
    /// The same mesh drawn again over the first material: dust, mud. A clear one costs nothing.
    std::vector<MaterialPtr> overlays;
    MeshPtr farMesh;     ///< optional, drawn instead beyond farFrom
    float farFrom = 40;  ///< metres from the camera
    /// Optional, cast in the mesh's place at any distance: a shadow shows none of the fine detail.
    MeshPtr shadowMesh;
    float drawDistance = 1e9f;  ///< metres
    bool castsShadow = true;

    /// The renderer's own copy of its material, made at the first call.
    Material& ownMaterial();
    /// The renderer's own copy of its mesh, made at the first call. Each call counts as an edit.
    Mesh& editMesh();

    void onEnable() override;
    void onDisable() override;

private:
    std::weak_ptr<Material> ownMaterial_;
    std::weak_ptr<Mesh> ownMesh_;
};

/// A flat picture, one unit square in the object's x-y plane.
class SpriteRenderer : public Component {
public:
    enum class Facing {
        Fixed,
        Camera,
        WholeScreen,  ///< stretched over the 3D view, whatever the pose: flashes
    };

    TexturePtr texture;  ///< plain colour without one
    Color color;
    Facing facing = Facing::Camera;
    Blend blend = Blend::Alpha;

    void onEnable() override;
    void onDisable() override;
};

/// A line of text in the world, centred on its object, readable when looking along its forward
/// axis.
class TextMesh : public Component {
public:
    std::string text;
    Color color;
    float height = 1;  ///< metres
    bool facesCamera = false;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace tamrin
