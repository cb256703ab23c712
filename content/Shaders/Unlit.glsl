// Vertex colour times _Color, no lighting; for lines, glows and flat overlays.
//   TEXTURED  times _MainTex
#pragma keywords TEXTURED

uniform vec4 _Color;
#ifdef TEXTURED
uniform sampler2D _MainTex;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
#ifdef INSTANCED
layout(location = 6) in mat4 a_instanceModel;
layout(location = 10) in vec4 a_instanceData;
#else
uniform mat4 u_model;
#endif

out vec4 v_color;
out vec2 v_uv;

void main() {
#ifdef INSTANCED
  vec4 world = a_instanceModel * vec4(a_position, 1.0);
  v_color = a_color * a_instanceData;
#else
  vec4 world = u_model * vec4(a_position, 1.0);
  v_color = a_color;
#endif
  v_uv = a_uv;
  gl_Position = u_viewProjection * world;
}
#endif

#ifdef FRAGMENT
in vec4 v_color;
in vec2 v_uv;

layout(location = 0) out vec4 o_color;

void main() {
  vec4 color = v_color * _Color;
#ifdef TEXTURED
  color *= texture(_MainTex, v_uv);
#endif
  o_color = color;
}
#endif
