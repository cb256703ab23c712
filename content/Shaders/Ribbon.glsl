// Ground ribbons (skid marks): drawn instanced only, each instance one quad of a strip whose
// four corners are the columns of the instance matrix (older end left and right, newer end left
// and right), each with its opacity in w. Coloured by the instance value times _Color, with
// soft edges across the ribbon.

uniform vec4 _Color;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec2 a_uv;
layout(location = 6) in mat4 a_instanceModel;
layout(location = 10) in vec4 a_instanceData;

out float v_across;
out vec4 v_color;

void main() {
  // The unit quad's uv (0 or 1 at its corners) picks the corner: u the side, v the end.
  vec4 older = mix(a_instanceModel[0], a_instanceModel[1], a_uv.x);
  vec4 newer = mix(a_instanceModel[2], a_instanceModel[3], a_uv.x);
  vec4 c = mix(older, newer, a_uv.y);
  v_across = a_uv.x * 2.0 - 1.0;
  v_color = a_instanceData * _Color;
  v_color.a *= c.w;
  gl_Position = u_viewProjection * vec4(c.xyz, 1.0);
}
#endif

#ifdef FRAGMENT
in float v_across;
in vec4 v_color;

layout(location = 0) out vec4 o_color;

void main() {
  float edge = 1.0 - smoothstep(0.6, 1.0, abs(v_across));
  o_color = vec4(v_color.rgb, v_color.a * edge);
}
#endif
