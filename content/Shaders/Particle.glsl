// Particles: drawn instanced only, each a camera-facing square at the instance's position,
// as wide as the instance's scale, coloured by the instance value times _Color. Without a
// texture each is a soft round spot.
//   TEXTURED  the spot is _MainTex instead
#pragma keywords TEXTURED

uniform vec4 _Color;
#ifdef TEXTURED
uniform sampler2D _MainTex;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec2 a_uv;
layout(location = 6) in mat4 a_instanceModel;
layout(location = 10) in vec4 a_instanceData;

out vec2 v_uv;
out vec4 v_color;

void main() {
  vec3 center = a_instanceModel[3].xyz;
  float size = length(a_instanceModel[0].xyz);
  vec3 world = center + (u_cameraRight.xyz * a_position.x + u_cameraUp.xyz * a_position.y) * size;
  v_uv = a_uv;
  v_color = a_instanceData * _Color;
  gl_Position = u_viewProjection * vec4(world, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_uv;
in vec4 v_color;

layout(location = 0) out vec4 o_color;

void main() {
#ifdef TEXTURED
  vec4 spot = texture(_MainTex, v_uv);
#else
  float r = length(v_uv * 2.0 - 1.0);
  vec4 spot = vec4(1.0, 1.0, 1.0, 1.0 - smoothstep(0.55, 1.0, r));
#endif
  o_color = v_color * spot;
}
#endif
