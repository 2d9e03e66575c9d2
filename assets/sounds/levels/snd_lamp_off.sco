; A lamp is switched off by a level event.
; loudness -26
$HALL
i "Thump"    0     0.16  -2   150 58 2         ; breaker
i "Strike"   0     0.14  -3   440 $PLATE
i "Crackle"  0     0.16  -9   4200 1400 100 0  ; arc
i "Servo"    0.01  0.4   -13  120 55 1400      ; hum dying
i "Strike"   0.2   0.12  -24  3300 $PIPE       ; glass cooling
