// The screen drains of colour and its edges throb red. u_factor swings between -0.2 and 0.2.
uniform float u_time;
uniform float u_factor;
uniform vec2 u_res;

vec4 shade(vec2 uv) {
    vec2 from_centre = (uv - 0.5) * u_res / u_res.y;
    vec3 colour = picture(uv + vec2(sin(uv.y * 40.0 + u_time * 3.0) * 0.001, 0.0)).rgb;
    vec3 drained = mix(colour, vec3(dot(colour, vec3(0.3, 0.6, 0.1))), 0.5);
    return vec4(mix(drained, vec3(0.6, 0.0, 0.05), dot(from_centre, from_centre) * (0.4 + u_factor)), 1.0);
}
