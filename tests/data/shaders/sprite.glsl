// The sprite shader used by the framework tests: tint × texture, with a second technique that
// replaces the colour (tint RGB, texture alpha) and a third that multiplies by a second texture.
@common
uniform mat4 MatrixTransform;
uniform float Strength;
@sampler Texture 0
@sampler SecondTexture 1
@technique Standard
@vertex
in vec3 in_Position;
in vec4 in_Color0;
in vec2 in_TexCoord0;
in vec4 in_Color1;
in vec2 in_TexCoord1;
out vec4 v_color;
out vec2 v_uv;
out vec4 v_replace;
void main() {
    gl_Position = MatrixTransform * vec4(in_Position, 1.0);  // row-vector matrix uploaded row by row
    v_color = in_Color0;
    v_uv = in_TexCoord0;
    v_replace = in_Color1;
}
@fragment
uniform sampler2D Texture;
in vec4 v_color;
in vec2 v_uv;
in vec4 v_replace;
out vec4 fragColor;
void main() {
    fragColor = texture(Texture, v_uv) * v_color;
}
@technique Replace
@fragment
uniform sampler2D Texture;
in vec4 v_color;
in vec2 v_uv;
in vec4 v_replace;
out vec4 fragColor;
void main() {
    vec4 t = texture(Texture, v_uv);
    fragColor = vec4(v_color.rgb * t.a, t.a) * Strength;
}
@technique TwoTextures
@fragment
uniform sampler2D Texture;
uniform sampler2D SecondTexture;
in vec4 v_color;
in vec2 v_uv;
in vec4 v_replace;
out vec4 fragColor;
void main() {
    fragColor = texture(Texture, v_uv) * texture(SecondTexture, v_uv) * v_color;
}
