// On-screen controls: vertex colour times _MainTex (a sprite atlas or the glyph atlas; white
// when none is set) times _Color. Positions arrive already mapped to the screen by the
// canvas's model matrix, so the camera's view and projection are not used.
uniform vec4 _Color;
uniform sampler2D _MainTex;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
uniform mat4 u_model;

out vec4 v_color;
out vec2 v_uv;

void main() {
  v_color = a_color;
  v_uv = a_uv;
  gl_Position = u_model * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec4 v_color;
in vec2 v_uv;

layout(location = 0) out vec4 o_color;

void main() {
  o_color = v_color * _Color * texture(_MainTex, v_uv);
}
#endif
