// Blob shadows: drawn instanced on flat ground quads, a soft ellipse of _Color whose opacity
// is _Color.a times the instance value's x.

uniform vec4 _Color;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec2 a_uv;
layout(location = 6) in mat4 a_instanceModel;
layout(location = 10) in vec4 a_instanceData;

out vec2 v_uv;
out float v_opacity;

void main() {
  v_uv = a_uv;
  v_opacity = a_instanceData.x;
  gl_Position = u_viewProjection * (a_instanceModel * vec4(a_position, 1.0));
}
#endif

#ifdef FRAGMENT
in vec2 v_uv;
in float v_opacity;

layout(location = 0) out vec4 o_color;

void main() {
  float r = length(v_uv * 2.0 - 1.0);
  float a = 1.0 - smoothstep(0.3, 1.0, r);
  o_color = vec4(_Color.rgb, _Color.a * v_opacity * a);
}
#endif
