// Dissolves a picture as fade_value runs from 0 to 1, behind a glowing border.
uniform float fade_value;
uniform float noise_scale;
uniform float glow_border;
uniform vec3 color;

vec4 shade(vec2 uv) {
    vec2 cell = floor(uv * 400.0 * noise_scale);
    float left = fract(sin(dot(cell, vec2(12.99, 78.23))) * 43758.5) + glow_border - fade_value * (1.0 + glow_border);
    vec4 texel = picture(uv);
    if (left <= 0.0) return vec4(0.0);
    return left < glow_border ? vec4(color, 1.0) * texel.a : texel;
}
