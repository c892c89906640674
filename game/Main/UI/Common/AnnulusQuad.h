#pragma once
// A ring mesh in the world: 360 / depth segments of depth degrees between radius - width and radius,
// each two triangles with six vertices of its own. The dotted form draws every second segment.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace eng {
class Mesh;
class MeshFilter;
}  // namespace eng

namespace GM {

enum class RingType { FullLine = 0, DottedLine = 1, Pentagon = 2, Square = 3, Triangle = 4, Disk = 5 };

class AnnulusQuad : public eng::Component {
public:
    int depth = 4;       // degrees per segment
    float radius = 1;    // outer radius
    float radius1 = 0;   // inner radius, set by each rebuild
    float width = 2.5f;  // ring width
    RingType ringType = RingType::DottedLine;

    void Rebuild();
    static eng::Vector3 GetPos(float radius, float angleDegrees);
    const std::shared_ptr<eng::Mesh>& GetMesh() const { return mesh; }

protected:
    void Awake() override;

private:
    void BuildFull(int n);
    void BuildDotted(int n);
    void Apply(size_t drawnVertices);

    eng::MeshFilter* _meshFilter = nullptr;
    std::shared_ptr<eng::Mesh> mesh;
    float Deg2Rad = 0;
    std::vector<eng::Vector3> vertices;
    std::vector<int> indexes;
    std::vector<eng::Vector2> uvs;
};

}  // namespace GM
