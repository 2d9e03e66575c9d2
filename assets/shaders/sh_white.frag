// A white silhouette: the flash of a hit, the shine on a pickup.
vec4 shade(vec2 uv) {
    return vec4(picture(uv).a);
}
