; A medkit is used.
; loudness -23
$PANEL
i "Strike"   0     0.04  -8   1400 $SHELL         ; cap
i "Noise"    0.02  0.35  -11  5200 3000 0.7 0.08  ; injector
i "Bubbles"  0.05  0.35  -14  600 1500 8          ; coolant
i "Zap"      0.08  0.6   -9   294 587 2 0.8 0.4   ; warmth
i "Chime"    0.25  0.6   -9   77 0.8
i "Chime"    0.37  0.8   -9   81 0.8
