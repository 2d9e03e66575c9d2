; A vent's grille breaks.
; loudness -19
$CORRIDOR
i "Thump"    0     0.18  -2   150 55 3                ; blow
i "Strike"   0     0.6   -2   142 $DRUM               ; duct
i "Servo"    0.01  0.22  -7   480 260 2100            ; tearing sheet
i "Scatter"  0.15  0.7   -6   380 1400 $PLATE 9 0.26  ; slats
i "Noise"    0.05  0.8   -17  700 380 1 0.2           ; draught
