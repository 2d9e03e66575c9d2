// A pulse of colour that closes in from the edges of the screen, with a faint ripple. u_factor peaks at 0.2.
uniform float u_time;
uniform float u_factor;
uniform vec2 u_res;
uniform vec4 u_color;

vec4 shade(vec2 uv) {
    vec2 from_centre = (uv - 0.5) * 2.0;
    float edge = dot(from_centre, from_centre);
    float ripple = 0.92 + 0.16 * abs(fract(uv.y * u_res.y / 90.0 + u_time * 2.0) - 0.5);
    return vec4(u_color.rgb, 1.0) * u_color.a * u_factor * (0.15 + 1.35 * edge) * ripple;
}
