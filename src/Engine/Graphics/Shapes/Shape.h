#pragma once

#include "Engine/Graphics/Renderer.h"

namespace Quill::Engine {

/// Base of the vector figures, which are drawn with smooth edges at any size and need no picture.
class Shape : public Renderer {
public:
    static void Describe(TypeBuilder<Shape>& type);

    /// The colour of a figure in a single colour. Its alpha also fades one that has a gradient.
    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }

protected:
    /// Adds the figure, white unless it has a gradient. `pixel` is the size of a pixel in local units.
    virtual void Tessellate(Mesh& mesh, float pixel) const = 0;
    virtual bool HasGradient() const = 0;

    /// Sets a field that the triangles depend on.
    template <class T>
    void Change(T& field, const T& value) {
        if (field != value) {
            field = value;
            _mesh.Clear();
        }
    }

private:
    void DrawContent(DrawContext& context) final;

    Engine::Color _color;
    Mesh _mesh;
    /// The size of a pixel for which the mesh was made.
    float _meshPixel = 0.0f;
};

} // namespace Quill::Engine
