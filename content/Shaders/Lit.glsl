// Bright low-poly lighting: vertex colour times _Color, one directional light, ambient light
// from the sky above and the ground below, a touch of gloss (_Glossiness 0..1), linear fog.
//   CHECKER         a world-space checker: every other _CheckerSize square is tinted by
//                   _CheckerColor (ground tiles, so speed reads)
//   TEXTURED        times _MainTex
//   INSTANCE_COLOR  times the per-instance value (instanced draws)
#pragma keywords CHECKER TEXTURED INSTANCE_COLOR

uniform vec4 _Color;
uniform float _Glossiness;
#ifdef CHECKER
uniform vec4 _CheckerColor;
uniform float _CheckerSize;
#endif
#ifdef TEXTURED
uniform sampler2D _MainTex;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
#ifdef INSTANCED
layout(location = 6) in mat4 a_instanceModel;
layout(location = 10) in vec4 a_instanceData;
#else
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
#endif

out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;

void main() {
  v_color = a_color;
#ifdef INSTANCED
  vec4 world = a_instanceModel * vec4(a_position, 1.0);
  v_normal = mat3(a_instanceModel) * a_normal;
#ifdef INSTANCE_COLOR
  v_color *= a_instanceData;
#endif
#else
  vec4 world = u_model * vec4(a_position, 1.0);
  v_normal = u_normalMatrix * a_normal;
#endif
  v_world = world.xyz;
  v_uv = a_uv;
  gl_Position = u_viewProjection * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;

layout(location = 0) out vec4 o_color;

void main() {
  vec3 n = normalize(v_normal);
  vec4 albedo = v_color * _Color;
#ifdef CHECKER
  vec2 cell = floor(v_world.xz / max(_CheckerSize, 0.001));
  albedo.rgb = mix(albedo.rgb, albedo.rgb * _CheckerColor.rgb, mod(cell.x + cell.y, 2.0));
#endif
#ifdef TEXTURED
  albedo *= texture(_MainTex, v_uv);
#endif
  vec3 l = normalize(u_lightDirection.xyz);
  float diffuse = max(dot(n, l), 0.0);
  vec3 ambient = mix(u_ambientGround.rgb, u_ambientSky.rgb, n.y * 0.5 + 0.5);
  vec3 toEye = normalize(u_cameraPosition.xyz - v_world);
  float gloss = clamp(_Glossiness, 0.0, 1.0);
  float highlight = pow(max(dot(n, normalize(l + toEye)), 0.0), exp2(gloss * 8.0 + 2.0)) * gloss;
  vec3 color = albedo.rgb * (ambient + u_lightColor.rgb * diffuse) + u_lightColor.rgb * highlight * step(0.001, diffuse);
  float fog = clamp((length(u_cameraPosition.xyz - v_world) - u_fogParams.x) * u_fogParams.y, 0.0, 1.0) * u_fogParams.z;
  o_color = vec4(mix(color, u_fogColor.rgb, fog), albedo.a);
}
#endif
