// Baked vertex animation: every vertex reads its position from a baked clip texture (one row
// per sampled pose, one column per vertex, found by gl_VertexID) instead of the mesh, so no
// bones are evaluated. Lit like Lit.glsl (vertex colour times _Color, one light, sky and
// ground ambient, fog), with the face normal worked out per pixel: the baked poses carry
// positions only and the models are flat-shaded.
//
// Single draws read one zombie's own material:
//   _AnimMap, _AnimLen   the current clip's texture and length; _TM seconds since it started
//   _CCROSS_FADE         blend from _CrossFadeAnimMap at normalised position _CrossFadeTM
//                        to the current pose by _CrossFadeLerp (0 previous .. 1 current)
// Instanced draws (a whole crowd of one model) read the model's atlas as _AnimMap, where each
// clip's rows are followed by a copy of the pose after its last, so a pose is always rows r
// and r + 1. Each instance's a_instanceData = (current pose's row position, or below 0 for
// the rest pose; previous pose's row position; _CrossFadeLerp; the zombie's look), worked out
// on the CPU: a vertex costs two texel reads, four while cross-fading. The look repaints the
// zombie over its own colours and any tint, keeping their light and dark: 0 none, 1 gold (a
// money carrier), 2 rainbow bands across the body that shift hue as it moves (a clown).
#pragma keywords _CCROSS_FADE

uniform vec4 _Color;
uniform float _Glossiness;
uniform highp sampler2D _AnimMap;
#ifndef INSTANCED
uniform float _AnimLen;
uniform float _TM;
#ifdef _CCROSS_FADE
uniform highp sampler2D _CrossFadeAnimMap;
uniform float _CrossFadeLerp;
uniform float _CrossFadeTM;
#endif
#endif

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec4 a_color;
#ifdef INSTANCED
layout(location = 6) in mat4 a_instanceModel;
layout(location = 10) in vec4 a_instanceData;
#else
uniform mat4 u_model;
#endif

out vec3 v_world;
out vec4 v_color;
out vec3 v_local;
flat out float v_look;

#ifdef INSTANCED
// The pose at atlas row position `row`: row floor(row) blended towards the next one.
vec3 PoseAtRow(float row) {
  float r0 = floor(row);
  ivec2 texel = ivec2(gl_VertexID, int(r0));
  vec3 p0 = texelFetch(_AnimMap, texel, 0).xyz;
  vec3 p1 = texelFetch(_AnimMap, texel + ivec2(0, 1), 0).xyz;
  return mix(p0, p1, row - r0);
}
#else
// The pose at normalised position u of a clip's own texture, blending the two nearest rows
// and wrapping from the last row back to the first.
vec3 PoseAt(highp sampler2D map, float u) {
  float rows = float(textureSize(map, 0).y);
  float f = fract(u) * rows;
  float r0 = floor(f);
  vec3 p0 = texelFetch(map, ivec2(gl_VertexID, int(mod(r0, rows))), 0).xyz;
  vec3 p1 = texelFetch(map, ivec2(gl_VertexID, int(mod(r0 + 1.0, rows))), 0).xyz;
  return mix(p0, p1, f - r0);
}
#endif

void main() {
  vec3 local = a_position;
#ifdef INSTANCED
  mat4 model = a_instanceModel;
  vec3 pose = PoseAtRow(max(a_instanceData.x, 0.0));
  if (a_instanceData.x >= 0.0) local = pose;
#ifdef _CCROSS_FADE
  local = mix(PoseAtRow(max(a_instanceData.y, 0.0)), local, a_instanceData.z);
#endif
#else
  mat4 model = u_model;
  local = PoseAt(_AnimMap, _TM / max(_AnimLen, 0.0001));
#ifdef _CCROSS_FADE
  vec3 previousPose = PoseAt(_CrossFadeAnimMap, _CrossFadeTM);
  local = mix(previousPose, local, clamp(_CrossFadeLerp, 0.0, 1.0));
#endif
#endif
  vec4 world = model * vec4(local, 1.0);
  v_world = world.xyz;
  v_color = a_color;
  v_local = local;
#ifdef INSTANCED
  v_look = a_instanceData.w;
#else
  v_look = 0.0;
#endif
  gl_Position = u_viewProjection * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_world;
in vec4 v_color;
in vec3 v_local;
flat in float v_look;

layout(location = 0) out vec4 o_color;

vec3 Hue(float h) { return clamp(abs(mod(h * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0); }

// The look's colour in place of `base`, with base's brightness folded in so faces still read.
vec3 Look(vec3 base) {
  float shade = dot(base, vec3(0.299, 0.587, 0.114));
  if (v_look > 1.5) return Hue(fract(v_local.y * 1.8 + v_local.x * 0.9 + (v_world.x + v_world.z) * 0.12)) * (0.55 + 0.5 * shade);
  if (v_look > 0.5) return vec3(1.0, 0.76, 0.12) * (0.5 + 0.65 * shade);
  return base;
}

void main() {
  vec3 toEye = normalize(u_cameraPosition.xyz - v_world);
  vec3 n = normalize(cross(dFdx(v_world), dFdy(v_world)));
  if (dot(n, toEye) < 0.0) n = -n;
  vec4 albedo = v_color * _Color;
  albedo.rgb = Look(albedo.rgb);
  vec3 l = normalize(u_lightDirection.xyz);
  float diffuse = max(dot(n, l), 0.0);
  vec3 ambient = mix(u_ambientGround.rgb, u_ambientSky.rgb, n.y * 0.5 + 0.5);
  float gloss = clamp(_Glossiness, 0.0, 1.0);
  float highlight = pow(max(dot(n, normalize(l + toEye)), 0.0), exp2(gloss * 8.0 + 2.0)) * gloss;
  vec3 color = albedo.rgb * (ambient + u_lightColor.rgb * diffuse) + u_lightColor.rgb * highlight * step(0.001, diffuse);
  float fog = clamp((length(u_cameraPosition.xyz - v_world) - u_fogParams.x) * u_fogParams.y, 0.0, 1.0) * u_fogParams.z;
  o_color = vec4(mix(color, u_fogColor.rgb, fog), albedo.a);
}
#endif
