varying vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition.xy * 2.0, 0.0, 1.0);
    vUv = aUv;
}
#elif defined(SHARPEN)
// Enlarges with a kernel that is sharp across an edge and long beside it, so that outlines are crisp without steps.
uniform vec4 _MainTex_TexelSize;

vec4 Texel(vec2 cell) { return textureLod(_MainTex, (cell + 0.5) * _MainTex_TexelSize.xy, 0.0); }
float LightAt(vec2 cell) { return Luminance(Texel(cell).rgb); }

// The Catmull-Rom spline.
float Weight(float x) {
    x = min(abs(x), 2.0);
    return x < 1.0 ? (1.5 * x - 2.5) * x * x + 1.0 : ((2.5 - 0.5 * x) * x - 4.0) * x + 2.0;
}

void main() {
    vec2 place = vUv / _MainTex_TexelSize.xy - 0.5;
    vec2 corner = floor(place);

    // Slopes are summed with their angles doubled, so that the two sides of a thin line agree.
    vec2 doubled = vec2(1e-6, 0.0);
    float energy = 0.002;  // what the grain of the turf has, which is no edge
    vec4 least = vec4(1.0), most = vec4(0.0);
    for (int i = 0; i < 4; ++i) {
        vec2 cell = corner + vec2(i % 2, i / 2);
        vec2 slope = vec2(LightAt(cell + vec2(1.0, 0.0)) - LightAt(cell - vec2(1.0, 0.0)),
                          LightAt(cell + vec2(0.0, 1.0)) - LightAt(cell - vec2(0.0, 1.0)));
        vec2 share = 1.0 - abs(place - cell);
        doubled += share.x * share.y * vec2(slope.x * slope.x - slope.y * slope.y, 2.0 * slope.x * slope.y);
        energy += share.x * share.y * dot(slope, slope);
        least = min(least, Texel(cell));
        most = max(most, Texel(cell));
    }
    float edge = min(length(doubled) / energy, 1.0);
    float angle = 0.5 * atan(doubled.y, doubled.x);
    vec2 across = vec2(cos(angle), sin(angle));
    vec2 along = vec2(-across.y, across.x) * (1.0 - 0.5 * edge * edge);

    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = 0; i < 16; ++i) {
        vec2 cell = corner + vec2(i % 4, i / 4) - 1.0;
        float weight = Weight(dot(cell - place, across)) * Weight(dot(cell - place, along));
        weight *= weight < 0.0 ? 1.0 + 0.6 * edge : 1.0;
        sum += Texel(cell) * weight;
        total += weight;
    }
    outColor = clamp(sum / total, least - 0.015, most + 0.015);  // no ringing
}
#else
void main() { outColor = textureLod(_MainTex, vUv, 0.0); }
#endif
