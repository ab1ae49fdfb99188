// Position-and-colour primitives (lines and triangles) for the framework tests.
@common
uniform mat4 MatrixTransform;
@technique Standard
@vertex
in vec3 in_Position;
in vec4 in_Color0;
out vec4 v_color;
void main() {
    gl_Position = MatrixTransform * vec4(in_Position, 1.0);  // row-vector matrix uploaded row by row
    v_color = in_Color0;
}
@fragment
in vec4 v_color;
out vec4 fragColor;
void main() { fragColor = v_color; }
