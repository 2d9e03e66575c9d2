// A green silhouette: the flash of a medkit at work.
vec4 shade(vec2 uv) {
    return vec4(0.35, 0.94, 0.42, 1.0) * picture(uv).a;
}
